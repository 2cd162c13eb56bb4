/** The outline the mind-map page shows before the first run. */
export const SAMPLE_OUTLINE = `# 计算机网络基础

## 网络概述
### 网络的定义
### 网络的分类
#### 局域网
#### 广域网

## 网络体系结构
### OSI 七层模型
### TCP/IP 四层模型

## 物理层
### 传输介质
#### 双绞线
#### 光纤

## 数据链路层
### 以太网
### 交换机

## 网络层
### IP 地址
#### 子网划分
### 路由选择

## 传输层
### TCP
### UDP

## 应用层
### HTTP
### DNS
### 电子邮件

## 网络安全
### 防火墙
### 加密与认证

## 网络管理
### 常用命令
#### ping
#### tracert

## 实训项目
### 搭建校园局域网
### 配置 Web 服务器
`
